/*
 * Turns a storage error sentence into a short reason and a notice by looking for known phrases in
 * Turkish or English.
 */
#include "app/kayit_hatasi.h"

namespace kolvex::app {

namespace {

bool icerir(const std::string& metin, const char* parca) { return metin.find(parca) != std::string::npos; }

constexpr const char* kKaybolur = " Bu işin son değişiklikleri program kapanınca kaybolur.";
constexpr const char* kDosyayaAl =
    " Ayrıca \"Düzeni kaydet\" ile dosyaya alabilirsin: aynı PDF’e \"Düzen dosyası aç\" ile açınca Excel verisi, "
    "adetler ve "
    "sayfa sırası dahil geri gelir (değişken veri görselleri dosyaya girmez).";

}  // namespace

KayitHatasi kayit_hatasi(const std::string& hata) {
  KayitHatasi k;
  std::string metin = hata;
  // A memory error replaces the whole sentence with advice; disk-full and other errors keep the
  // original sentence, and every notice gets both closing sentences appended.
  if (icerir(hata, "bellek yetmedi") || icerir(hata, "out of memory")) {
    k.neden = "bilgisayarın belleği yetmedi";
    metin =
        "bilgisayarın belleği yetmedi. Açık başka programları ve kullanmadığın iş sekmelerini kapatıp sonra işte bir "
        "değişiklik yap (yeniden kaydedilir).";
  } else if (icerir(hata, "diskte yer kalmadı") || icerir(hata, "diskte yer yok")) {
    k.neden = "diskte yer kalmadı";
  } else {
    k.neden = "disk hatası";
  }
  k.ileti = "İş kaydedilemedi: " + metin + kKaybolur + kDosyayaAl;
  return k;
}

}  // namespace kolvex::app
