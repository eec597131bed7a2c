// Opening the translated site in the user's web browser after a successful run.
#pragma once

#include <ostream>
#include <string>

// Progress lines go to console.
void BrowserCall(std::ostream& console, const std::string& address);
