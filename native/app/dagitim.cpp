/*
 * Dispatches one command request. The body is first checked against the command's kind: raw
 * commands take bytes and headers, and the other commands take JSON, with an empty body read as
 * null. The handler then runs on the calling thread or through the task queue, depending on its
 * row. Its result becomes a status, a content type and bytes.
 */
#include "app/dagitim.h"

#include "app/uygulama.h"
#include "common/json_okuma.h"

namespace kolvex::app {

using nlohmann::json;

namespace {

Cevap json_cevabi(const json& j) { return Cevap{200, "application/json", std::make_shared<std::string>(j.dump())}; }

std::string cozme_hatasi(std::string_view ad, std::string_view neden) {
  return "invalid args for command `" + std::string(ad) + "`: " + std::string(neden);
}

// An argument error thrown by a handler becomes a failure that names the command; any other
// exception passes on to the caller.
KomutSonucu calistir(Uygulama& u, const Komut& komut, Istek& istek) {
  try {
    return komut.calistir(u, istek);
  } catch (const ArgumanHatasi& e) {
    return common::Basarisiz{cozme_hatasi(komut.ad, e.what())};
  }
}

}  // namespace

Cevap hata_cevabi(int durum, std::string_view mesaj) {
  return Cevap{durum, "application/json", std::make_shared<std::string>(json{{"hata", mesaj}}.dump())};
}

std::string bilinmeyen_komut(std::string_view ad) { return "Command " + std::string(ad) + " not found"; }

Cevap komutu_calistir(Uygulama& u, const Komut& komut, bool jsonGovde, std::string govde,
                      std::vector<std::pair<std::string, std::string>> basliklar) {
  Istek istek{std::in_place_index<0>};
  if (komut.govde == Govde::Ham) {
    // A raw command refuses a JSON body with the message from its own row.
    if (jsonGovde) return hata_cevabi(400, komut.jsonIleMesaj);
    istek = HamIstek(std::move(govde), std::move(basliklar));
  } else {
    if (!jsonGovde && !govde.empty()) return hata_cevabi(400, cozme_hatasi(komut.ad, "expected a JSON body"));
    auto arguman = govde.empty() ? common::Sonuc<json, common::JsonHatasi>(json()) : common::json_coz(govde);
    // Nesting that is too deep gets its own message before the generic "not JSON" one.
    if (!arguman && arguman.hata() == common::JsonHatasi::CokDerin)
      return hata_cevabi(400, common::cok_derin_iletisi("İstek okunamadı"));
    if (!arguman) return hata_cevabi(400, cozme_hatasi(komut.ad, "the body is not JSON"));
    istek = std::move(*arguman);
  }

  // Set in advance, so a handler that throws something other than an argument error leaves this
  // failure as the answer.
  KomutSonucu sonuc = common::Basarisiz{std::string(kYaridaKaldi)};
  try {
    if (komut.calisma == Calisma::AlanIplik) {
      sonuc = calistir(u, komut, istek);
    } else {
      // The handler runs on the task queue, and get() blocks until it finishes; the request is
      // captured by reference, which holds only while this frame waits.
      sonuc = u.gorevler.gonder([&] { return calistir(u, komut, istek); }).get();
    }
  } catch (...) {
    // A handler that died: its own cleanup has run through destructors; the page gets one sentence.
  }
  // Every failure, whatever its cause, is answered with status 400.
  if (!sonuc) return hata_cevabi(400, sonuc.hata());

  auto& yanit = *sonuc;
  // A null result is sent as the JSON text "null".
  if (std::holds_alternative<std::nullptr_t>(yanit)) return json_cevabi(nullptr);
  if (auto* j = std::get_if<json>(&yanit)) return json_cevabi(*j);
  // Any other result is raw bytes, sent as an octet stream.
  return Cevap{200, "application/octet-stream", std::make_shared<std::string>(std::move(std::get<Ham>(yanit).bayt))};
}

}  // namespace kolvex::app
