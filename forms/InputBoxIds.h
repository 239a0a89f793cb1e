// Shared by the input box's template and its code.
#pragma once

#define IDD_INPUT_BOX 900
#define IDC_INPUT_PROMPT 901
#define IDC_INPUT_FIELD 902
