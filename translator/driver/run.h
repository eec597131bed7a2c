// Running translations: the library entry point, which any program may call as often as it
// likes, and the translator's command line around it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "base/die.h"
#include "base/settings.h"
#include "engine/installation.h"

// How a translation ended.
struct TranslationOutcome {
    bool succeeded = false;
    std::string message;             // of the error report, when it failed
    ErrorPosition position;          // named by the error report
    std::vector<std::string> files;  // files the translation put in place, line maps included
    // The three-line error report; meaningful only when the translation failed.
    std::string Report() const { return ErrorReport(message, position); }
};

// Runs one translation, from the checks of the settings to "Done! \o/": word lists, output
// site, HTTP header, main source, line maps, commit and browser. Progress lines and the error
// report go to console; whatever fails leaves the output folder as it was. Paths in settings
// are taken as they are: relative ones against the working folder.
TranslationOutcome Translate(const Settings& settings, const Installation& installation,
                             std::ostream& console);

// The translator's command line (the arguments without the program name): banner, usage text
// or the option lines, then the translation. Returns the exit status: 0 for success and for the
// usage text, 1 after an error report.
int RunTranslator(const std::vector<std::string>& arguments, const Installation& installation,
                  std::ostream& console);
