// cpp-httplib's server with the x-… request headers as they arrived on the wire. The library
// percent-decodes every header value while parsing, which would hide what the bridge's header
// rules judge (a byte ≥ 0x80 makes a value absent; decoding is ours, done once). This server runs
// the library's request handling over its own socket stream, which keeps the raw header block,
// and puts the raw x-… values back before routing.
#pragma once

#include <httplib.h>

namespace kolvex::app {

class HamBaslikliSunucu : public httplib::Server {
 private:
  bool process_and_close_socket(socket_t soket) override;
};

}  // namespace kolvex::app
