// kolvex disa-aktar --ayar SETTINGS.json --kaynak SOURCE.pdf --hedef TARGET.pdf [--an MS]
// [--pdfx4 0|1]: the window's export without the window, for automation and benchmarks. The
// settings are a job's layout settings, laid over the defaults for that source; the export
// preferences are their defaults unless given (`--an`: the time stamp; `--pdfx4`: the PDF/X-4
// preference). One file is written to TARGET; several (signatures, intervals) beside it, named after
// TARGET as the window names them after the job. Failures print the window's message and exit 1.
#pragma once

#include <string_view>
#include <vector>

namespace kolvex::app {

int disa_aktar(const std::vector<std::string_view>& argumanlar);

}  // namespace kolvex::app
