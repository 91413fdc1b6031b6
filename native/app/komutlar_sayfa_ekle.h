// "PDF sayfaları ekle" in the page list: PDFs chosen with the native picker are merged behind the
// job's own pages in its stored PDF. The answer names the new source pages; the page then adds them
// to the page list as an edit of the open editor, which reads the changed source.
#pragma once

#include "app/komut.h"
#include "app/komutlar_isler.h"
#include "app/uygulama.h"

namespace kolvex::app {

// {id} → {ilk, adet} (first new page, 1-based, and how many), or null when nothing was chosen.
// Progress goes out as `sayfa_ekleme` {id, bitenBayt, toplamBayt}.
KomutSonucu pdf_sayfalari_ekle(Uygulama& u, const IdArg& a);

}  // namespace kolvex::app
