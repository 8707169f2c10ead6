/*
 * Reads the file name and parameters, each from its source link or the stored default, and hands
 * them to the shell open service.
 */
#include "runtime/win_exec.h"

#include "platform/services.h"

namespace gascalc {

void THIWinExec::open(TData& value) {
    const std::string file = readText(value, fileNameSource, fileName);
    const std::string params = readText(value, parametersSource, parameters);
    platform::shellOpen(file, params);
}

}  // namespace gascalc
