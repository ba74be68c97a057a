#include "script/messages.h"

namespace tavrix {

namespace {

// messages: number n at index n - 1.
constexpr const char* kMessages[kMessageCount] = {
    "Internal Error",                                                                            // 1
    "Unable to allocate memory required for base objects.",                                      // 2
    "Unable to open the script file.",                                                           // 3
    "Badly formatted \"Func\" statement.",                                                       // 4
    "(Paused) ",                                                                                 // 5
    "Unable to parse line.",                                                                     // 6
    "Missing right bracket ')' in expression.",                                                  // 7
    "Missing operator in expression.",                                                           // 8
    "Unbalanced brackets in expression.",                                                        // 9
    "Error in expression.",                                                                      // 10
    "Error parsing function call.",                                                              // 11
    "Incorrect number of parameters in function call.",                                          // 12
    "Unable to access the CPU performance counter.",                                             // 13
    "Illegal text at the end of statement (one statement per line).",                            // 14
    "\"If\" statement has no matching \"EndIf\" statement.",                                     // 15
    "\"Else\" statement with no matching \"If\" statement.",                                     // 16
    "\"EndIf\" statement with no matching \"If\" statement.",                                    // 17
    "Too many \"Else\" statements for matching \"If\" statement.",                               // 18
    "\"While\" statement has no matching \"Wend\" statement.",                                   // 19
    "\"Wend\" statement with no matching \"While\" statement.",                                  // 20
    "Variable used without being declared.",                                                     // 21
    "Array variable has incorrect number of subscripts or subscript dimension range exceeded.",  // 22
    "Array variable subscript badly formatted.",                                                 // 23
    "Subscript used with non-Array variable.",                                                   // 24
    "Too many subscripts used for an array - 64 is the maximum.",                                // 25
    "Missing subscript dimensions in \"Dim\" statement.",                                        // 26
    "No variable given for \"Dim\", \"Local\" or \"Global\" statement.",                         // 27
    "Expected a \"=\" operator in assignment statement.",                                        // 28
    "Invalid keyword at the start of this line.",                                                // 29
    "Unable to allocate array - maximum total size is 16777216 elements.",                       // 30
    "\"Func\" statement has no matching \"EndFunc\".",                                           // 31
    "Duplicate function name.",                                                                  // 32
    "Unknown function name.",                                                                    // 33
    "Unknown macro.",                                                                            // 34
    "Unable to execute the external program.",                                                   // 35
    "Unable to get a list of running processes.  If running Windows NT4 then PSAPI.DLL is required - please "
    "see the documentation.",                                                                    // 36
    "Unable to read/write the requested registry key.",                                          // 37
    "Unknown option or bad parameter specified.",                                                // 38
    "Unable to load the internet libraries (requires Internet Explorer 3.0 or later).",          // 39
    "You must DIM an array before you can assign to it.",                                        // 40
    "Unable to open file, the maximum number of open files has been exceeded.",                  // 41
    "File handle invalid.  Make sure that the FileOpen command succeeded.",                      // 42
    "Invalid file filter given.",                                                                // 43
    "Expected a variable in user function call.",                                                // 44
    "\"Do\" statement has no matching \"Until\" statement.",                                     // 45
    "\"Until\" statement with no matching \"Do\" statement.",                                    // 46
    "The requested picture file could not be loaded.",                                           // 47
    "\"Next\" statement with no matching \"For\" statement.",                                    // 48
    "\"ExitLoop/ContinueLoop\" statements only valid from inside a For/Do/While loop.",          // 49
    "\"For\" statement has no matching \"Next\" statement.",                                     // 50
    "\"Case\" statement with no matching \"Select\" statement.",                                 // 51
    "\"EndSelect\" statement with no matching \"Select\" statement.",                            // 52
    "Recursion level has been exceeded - RidoDe will quit to prevent stack overflow.",           // 53
    "Unable to access RunAs API.",                                                               // 54
    "String missing closing quote.",                                                             // 55
    "Badly formated variable or macro.",                                                         // 56
    "\"For\" statement is badly formatted.\n\nShould be:\n\nFor $varname = nn To nn [Step nn]",  // 57
    "\"Select\" statement is missing \"EndSelect\" or \"Case\" statement.",                      // 58
    "\"If\" statements must have a \"Then\" keyword.",                                           // 59
    "Nested \"If\" statements are not allowed on a single line.",                                // 60
    "This keyword cannot be used after a \"Then\" keyword.",                                     // 61
};

}  // namespace

const char* EngineMessage(int n) {
    if (n < 1 || n > kMessageCount) return "";
    return kMessages[n - 1];
}

}  // namespace tavrix
