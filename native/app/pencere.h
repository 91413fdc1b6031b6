// The main window's functions as the page reaches them through commands. Only the desktop shell
// has a window; the page ignores their failures.
#pragma once

#include <optional>
#include <string>

namespace kolvex::app {

class Pencere {
 public:
  virtual ~Pencere() = default;
  virtual void baslik(const std::string& metin) = 0;
  // 0–100 on the application's icon; nothing clears it.
  virtual void ilerleme(std::optional<unsigned> yuzde) = 0;
  // Asks for the user's attention when the window is not focused.
  virtual void dikkat() = 0;
  // While on, a close request is not carried out: the page gets the event "kapatma_istegi".
  virtual void kapatmayi_yakala(bool acik) = 0;
  virtual void kapat() = 0;
  virtual void yakinlik(double oran) = 0;
  // Opens an http, https or mailto address in the default program.
  virtual void baglanti_ac(const std::string& adres) = 0;
};

}  // namespace kolvex::app
