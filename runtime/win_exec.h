// THIWinExec: opens a document or an address through the system shell.
#pragma once

#include <string>

#include "runtime/subscheme.h"

namespace gascalc {

class THIWinExec : public Element {
public:
    THIWinExec(std::string file, std::string params) : fileName(std::move(file)), parameters(std::move(params)) {}

    // Event input: asks the shell to open the file with the parameters; the
    // outcome is not examined.
    void open(TData& value);

    Link fileNameSource;
    Link parametersSource;
    const std::string fileName;
    const std::string parameters;
};

}  // namespace gascalc
