// Files added to an open job from the native picker: PDFs and images go behind the job's own
// pages in one batch (the label job's "Dosya ekle (PDF / resim)" and the page list's "PDF sayfaları
// ekle" alike). The new pages and their image records reach the open editor as one change, one
// step of its history (an empty job takes the settings of its new PDF), so the page mirrors the
// editor's answer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/komut.h"
#include "app/komutlar_duzen.h"
#include "app/komutlar_isler.h"
#include "app/uygulama.h"
#include "common/uzunluk.h"

namespace kolvex::app {

struct DosyaEklemeArg {
  std::string id;
  std::optional<common::Birim> birim;
  // Files given by the page (dropped ones: a picker token or an upload) instead of the picker.
  std::optional<std::vector<EklenecekArg>> dosyalar;
  static DosyaEklemeArg oku(const Argumanlar& a);
};

// {id, birim?, dosyalar?} → {is (the stored job), durum (the editor's state), eklenen, hatalar}, or
// null when no file was chosen; `dosyalar` (as `is_ekle` takes them, stored jobs excepted) are
// added instead of asking the picker, and the uploaded ones leave the store afterwards; {eklenen: [], hatalar} when no
// file added a page. Progress goes out as `etiket_ekleme` {id, biten, toplam, metin}.
KomutSonucu pdf_sayfalari_ekle(Uygulama& u, const DosyaEklemeArg& a);
KomutSonucu etiket_dosyalari_ekle(Uygulama& u, const DosyaEklemeArg& a);

}  // namespace kolvex::app
