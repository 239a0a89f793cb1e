// Shared by the resource script and the window definition.
#pragma once

#define IDI_DAKUL 1
#define IDB_BACKGROUND 101
#define IDB_CENTER 102
#define IDB_TOP 103
#define IDB_LEFT 104
#define IDB_RIGHT 105
