// Where the program's maker can be reached: the one place the help fallback, Feedback and the about box take
// their addresses from. An empty address means there is none; the program then points to its own local help
// page instead and never makes a network contact on its own.
#pragma once

#include <string>

namespace tavrix {

struct MakerAddresses {
    std::string supportPage;   // named by the message shown when the help file is missing
    std::string feedbackPage;  // opened by Feedback
    std::string webAddress;    // the about box's web link
    std::string supportEmail;  // the about box's e-mail links; an empty one is not shown
    std::string salesEmail;
};

// The local help page, inside the program folder.
inline constexpr char kLocalHelpPage[] = "Help\\howtouse.html";

// Tavrix has no web site or mailbox of its own yet.
inline MakerAddresses TavrixMakerAddresses() {
    return {};
}

}  // namespace tavrix
