/*
 * Holds the fixed list of barcode symbologies the program offers and the display names of their
 * groups, looked up by id. Each entry ties a user-facing id, label, hint and sample to a zint
 * symbology, a quiet zone in modules and an input rule from uyarla. The rule checks and prepares
 * the text before zint sees it. Several ids share one zint symbology: ean13, ean8, issn and ismn
 * use EANX, and both Code 93 entries use CODE93. The QR pair and the DataMatrix pair also share
 * theirs. What sets these apart is the input rule.
 */
#include "vdp/barkod_katalogu.h"

#include <zint.h>

#include "vdp/barkod_uyarlama.h"

namespace kolvex::vdp {

namespace {

namespace u = uyarla;

// id, label, group, twoD, square, sample, hint, zint's symbology, standard quiet zone, input rule
constexpr Sembologi kKatalog[] = {
    {"code128", "Code 128", "linear", false, false, "ABC-12345", "Harf ve rakam; en yaygın çizgili barkod.",
     BARCODE_CODE128, 10, u::ascii},
    {"gs1-128", "GS1-128 (EAN-128)", "linear", false, false, "(01)09501101020917",
     "Lojistik etiketi; veriyi parantezli AI kodlarıyla yaz.", BARCODE_GS1_128, 10, u::gs1},
    {"code39", "Code 39", "linear", false, false, "ABC-123", "Büyük harf, rakam ve - . $ / + % işaretleri.",
     BARCODE_CODE39, 10, u::code39},
    {"code39ext", "Code 39 genişletilmiş", "linear", false, false, "Abc-123",
     "Code 39 ile küçük harf ve bütün ASCII; kod daha uzun olur.", BARCODE_EXCODE39, 10, u::ascii},
    {"code93", "Code 93", "linear", false, false, "ABC-123",
     "Büyük harf, rakam ve - . $ / + % işaretleri; Code 39 kadar yer kaplamaz.", BARCODE_CODE93, 10, u::code39},
    {"code93ext", "Code 93 genişletilmiş", "linear", false, false, "Abc-123", "Code 93 ile küçük harf ve bütün ASCII.",
     BARCODE_CODE93, 10, u::ascii},
    {"code11", "Code 11", "linear", false, false, "1234567",
     "Yalnız rakam ve - işareti; telekom etiketlerinde kullanılır.", BARCODE_CODE11, 10, u::code11},
    {"rationalizedCodabar", "Codabar", "linear", false, false, "A1234567B",
     "Rakam ve - $ : / . + işaretleri; başı ve sonu A-D harfi olur.", BARCODE_CODABAR, 10, u::codabar},
    {"interleaved2of5", "Araya geçmeli 2/5 (ITF)", "linear", false, false, "12345678",
     "Yalnız rakam, çift sayıda hane.", BARCODE_C25INTER, 10, u::itf},
    {"itf14", "ITF-14", "linear", false, false, "1234567890123", "Koli barkodu: 13 hane (14. hane hesaplanır).",
     BARCODE_ITF14, 10, u::itf14},
    {"industrial2of5", "Endüstriyel 2/5", "linear", false, false, "1234567",
     "Yalnız rakam; eski depo ve raf etiketleri.", BARCODE_C25IND, 10, u::rakam},
    {"matrix2of5", "Matris 2/5", "linear", false, false, "1234567", "Yalnız rakam; 2/5 ailesinin dar alana sığan hali.",
     BARCODE_C25STANDARD, 10, u::rakam},
    {"iata2of5", "IATA 2/5", "linear", false, false, "1234567", "Yalnız rakam; hava kargo etiketlerinde kullanılır.",
     BARCODE_C25IATA, 10, u::rakam},
    {"msi", "MSI Plessey", "linear", false, false, "1234567", "Yalnız rakam; raf ve envanter etiketlerinde yaygın.",
     BARCODE_MSI_PLESSEY, 12, u::rakam},
    {"plessey", "Plessey", "linear", false, false, "01234567", "Rakam ve A-F harfleri; eski raf sistemleri.",
     BARCODE_PLESSEY, 12, u::plessey},
    {"telepen", "Telepen", "linear", false, false, "ABC123", "Bütün ASCII; İngiltere kütüphanelerinde yaygın.",
     BARCODE_TELEPEN, 10, u::ascii},
    {"ean13", "EAN-13", "product", false, false, "869050400147", "Ürün barkodu: 12 hane (13. hane hesaplanır).",
     BARCODE_EANX, 11, u::ean13},
    {"ean8", "EAN-8", "product", false, false, "9638507", "Küçük ürün barkodu: 7 hane (8. hane hesaplanır).",
     BARCODE_EANX, 7, u::ean8},
    {"upca", "UPC-A", "product", false, false, "01234567891", "ABD ürün barkodu: 11 hane (12. hane hesaplanır).",
     BARCODE_UPCA, 9, u::upca},
    {"upce", "UPC-E", "product", false, false, "0123456", "Kısaltılmış UPC: 7 hane; küçük ambalajlar için.",
     BARCODE_UPCE, 9, u::upce},
    {"isbn", "ISBN", "product", false, false, "978-1-56581-231-4", "Kitap numarası; tireli yaz.", BARCODE_ISBNX, 11,
     u::isbn},
    {"issn", "ISSN", "product", false, false, "0311-175X", "Süreli yayın numarası; tireli yaz.", BARCODE_EANX, 11,
     u::issn},
    {"ismn", "ISMN", "product", false, false, "979-0-2600-0043-8", "Nota yayını numarası; tireli yaz.", BARCODE_EANX,
     11, u::ismn},
    {"databaromni", "GS1 DataBar", "product", false, false, "(01)24012345678905",
     "Küçük ürün için GS1 kodu: (01) ile 14 haneli GTIN.", BARCODE_DBAR_OMN, 1, u::gtin},
    {"databarstacked", "GS1 DataBar istifli", "product", true, false, "(01)24012345678905",
     "İki sıraya bölünmüş DataBar; çok dar alan için. (01) ile 14 haneli GTIN.", BARCODE_DBAR_OMNSTK, 1, u::gtin},
    {"databarlimited", "GS1 DataBar sınırlı", "product", false, false, "(01)15012345678907",
     "DataBar; (01) ile 0 ya da 1 ile başlayan 14 haneli GTIN.", BARCODE_DBAR_LTD, 1, u::gtin},
    {"databarexpanded", "GS1 DataBar genişletilmiş", "product", false, false, "(01)90012345678908",
     "Ağırlık, son kullanma gibi ek bilgi de taşır: parantezli AI kodları.", BARCODE_DBAR_EXP, 1, u::gs1},
    {"pharmacode", "Pharmacode", "pharma", false, false, "117480", "İlaç kutusu kodu: 3 ile 131070 arası bir sayı.",
     BARCODE_PHARMA, 6, u::rakam},
    {"pharmacode2", "Pharmacode iki yollu", "pharma", false, false, "117480",
     "İki yükseklikli ilaç kodu: 4 ile 64570080 arası bir sayı.", BARCODE_PHARMA_TWO, 6, u::rakam},
    {"code32", "İtalyan Pharmacode", "pharma", false, false, "01234567",
     "İtalya ilaç kodu: 8 hane (9. hane hesaplanır).", BARCODE_CODE32, 10, u::code32},
    {"qrcode", "QR kod", "matrix", true, true, "https://www.kolvex.com.tr", "Kare kod: metin, numara ya da adres.",
     BARCODE_QRCODE, 4, u::metin},
    {"microqrcode", "Micro QR", "matrix", true, true, "12345", "Dar alan için küçük QR; kısa veri taşır.",
     BARCODE_MICROQR, 2, u::metin},
    {"gs1qrcode", "GS1 QR", "matrix", true, true, "(01)09501101020917",
     "GS1 verisi taşıyan QR: parantezli AI kodlarıyla yaz.", BARCODE_QRCODE, 4, u::gs1},
    {"datamatrix", "DataMatrix", "matrix", true, true, "Kolvex", "Küçük kare kod; endüstriyel etikette yaygın.",
     BARCODE_DATAMATRIX, 1, u::metin},
    {"gs1datamatrix", "GS1 DataMatrix", "matrix", true, true, "(01)09501101020917",
     "İlaç ve sağlık karekodu: parantezli AI kodlarıyla yaz.", BARCODE_DATAMATRIX, 1, u::gs1},
    {"azteccode", "Aztec", "matrix", true, true, "Kolvex", "Sessiz alan istemeyen kare kod; bilet ve kartlarda yaygın.",
     BARCODE_AZTEC, 0, u::metin},
    {"hanxin", "Han Xin", "matrix", true, true, "Kolvex", "Çin standardı kare kod; Çince metni de taşır.",
     BARCODE_HANXIN, 1, u::metin},
    {"codeone", "Code One", "matrix", true, false, "Kolvex",
     "Matris kod; endüstriyel otomasyonda kullanılır. Kodun kendi oranı kare değildir.", BARCODE_CODEONE, 1, u::metin},
    {"pdf417", "PDF417", "matrix", true, false, "Kolvex 123",
     "Çok satırlı kod; kimlik ve sevkiyat belgelerinde çok veri taşır.", BARCODE_PDF417, 2, u::metin},
    {"micropdf417", "Micro PDF417", "matrix", true, false, "ABC123", "PDF417 kodunun dar alana sığan kısa hali.",
     BARCODE_MICROPDF417, 1, u::metin},
    {"dotcode", "DotCode", "matrix", true, false, "ABC123",
     "Nokta ızgaralı kod; yüksek hızlı mürekkep püskürtmeli baskı için.", BARCODE_DOTCODE, 1, u::metin},
    // The stacked Code 128 and Code 49 keep the 10 modules their rows need in front.
    {"code16k", "Code 16K", "matrix", true, false, "ABC123", "Çok satırlı Code 128; dar ama yüksek alanlar için.",
     BARCODE_CODE16K, 10, u::ascii},
    {"code49", "Code 49", "matrix", true, false, "ABC123", "Çok satırlı kod; küçük parça etiketlerinde kullanılır.",
     BARCODE_CODE49, 10, u::ascii},
    {"postnet", "POSTNET", "postal", false, false, "12345", "ABD posta kodu: 5, 9 ya da 11 hane.", BARCODE_POSTNET, 2,
     u::postnet},
    {"planet", "PLANET", "postal", false, false, "12345678901", "ABD posta izleme kodu: 11 ya da 13 hane.",
     BARCODE_PLANET, 2, u::planet},
    {"onecode", "USPS Intelligent Mail", "postal", false, false, "0123456709498765432101234567891",
     "ABD akıllı posta kodu: 20, 25, 29 ya da 31 hane.", BARCODE_USPS_IMAIL, 2, u::imail},
    {"royalmail", "Royal Mail (RM4SCC)", "postal", false, false, "SN34RD1A",
     "İngiltere posta kodu: büyük harf ve rakam.", BARCODE_RM4SCC, 2, u::posta},
    {"kix", "KIX (Hollanda)", "postal", false, false, "1231FZ13XHS", "Hollanda posta kodu: büyük harf ve rakam.",
     BARCODE_KIX, 2, u::posta},
    {"auspost", "Avustralya Postası", "postal", false, false, "5956439111ABA 9",
     "Avustralya posta kodu: 2 haneli tür kodu + posta kodu.", BARCODE_AUSPOST, 2, u::auspost},
    {"japanpost", "Japonya Postası", "postal", false, false, "1234567ABC", "Japonya posta kodu: rakam ve büyük harf.",
     BARCODE_JAPANPOST, 2, u::japonya},
};

// Pairs a group id used in the catalogue's group column with the name shown to the user.
struct Grup {
  // Both views point at string literals, so the names returned by grup_adi last for the whole
  // program.
  std::string_view id, ad;
};
// Every group string in kKatalog is one of these five ids, listed in the order the groups appear
// in the table. An entry with any other group would get an empty name from grup_adi.
constexpr Grup kGruplar[] = {{"linear", "Çizgili"},
                             {"product", "Ürün ve GS1"},
                             {"pharma", "Eczacılık"},
                             {"matrix", "Kare ve çok satırlı (2B)"},
                             {"postal", "Posta"}};

}  // namespace

// A view over the static array in table order, valid for the whole program. The twoD flag, not the
// group, decides how makeBarcode reads a symbol and whether alan_oku shows its value by default;
// databarstacked sits in the product group yet is 2D. Quiet zones run from 0 for Aztec to 12 for
// the two Plessey codes. makeBarcode applies them only to 2D symbols, and sessiz_alan never lets a
// printed zone fall below them.
std::span<const Sembologi> barkod_katalogu() { return kKatalog; }

// Exact, case-sensitive match on the id. The returned entry's rule is the one makeBarcode applies,
// and rules are shared: gs1 serves gs1-128, databarexpanded, gs1qrcode and gs1datamatrix. ascii
// serves code128, code39ext, code93ext, telepen, code16k and code49.
const Sembologi& sembologi(std::string_view id) {
  // A scan over the table is enough for a list this size; no id appears twice, so the first match
  // is the only one.
  for (const auto& s : kKatalog)
    if (s.id == id) return s;
  // An id that matches no entry gets the first entry, Code 128, so callers always receive an
  // entry. The fallback depends on position: moving another entry to the top would change what
  // unknown ids become.
  return kKatalog[0];
}

// An unknown group id gives an empty view rather than the id itself.
std::string_view grup_adi(std::string_view group) {
  for (const auto& g : kGruplar)
    if (g.id == group) return g.ad;
  return {};
}

}  // namespace kolvex::vdp
