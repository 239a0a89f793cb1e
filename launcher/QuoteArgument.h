// Windows hands a program one command line, which the program splits into arguments itself.
#pragma once

#include <string>
#include <string_view>

// Gives the text that splits back into exactly this one argument.
std::wstring QuoteArgument(std::wstring_view argument);
