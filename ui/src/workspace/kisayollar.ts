// The rows of the shortcuts dialog. Each key is drawn as a key cap; "·" separates alternatives
// and "+" joins keys.
export const KISAYOLLAR: ReadonlyArray<{ grup: string; satirlar: ReadonlyArray<readonly [string, string]> }> = [
  {
    grup: 'Genel',
    satirlar: [
      ['Ctrl+O', 'İş ekle (PDF seç)'],
      ['Ctrl+Tab · Ctrl+Shift+Tab', 'Sonraki · önceki sekme'],
      ['Ctrl+W', 'Açık iş sekmesini kapat'],
      ['F1', 'Bu kısayol listesi'],
      ['Esc', 'Açık pencereyi kapat'],
    ],
  },
  {
    grup: 'Düzen ekranı',
    satirlar: [
      ['Ctrl+E', 'PDF dışa aktar'],
      ['Ctrl+S', 'Düzeni dosyaya kaydet'],
      ['Ctrl+Z', 'Geri al'],
      ['Ctrl+Y · Ctrl+Shift+Z', 'Yinele'],
      ['Ctrl+artı · Ctrl+eksi', 'Önizlemeyi yakınlaştır · uzaklaştır'],
      ['Ctrl+0', 'Önizlemeyi ekrana sığdır'],
      ['Ctrl+tekerlek', 'İmlecin olduğu yere yakınlaştır'],
      ['Orta tuş + sürükle', 'Önizlemeyi kaydır'],
      ['Esc', 'Odak görünümünden ve ölçümden çık'],
    ],
  },
  {
    grup: 'İşler ekranı',
    satirlar: [
      ['Ctrl+tık · Shift+tık', 'Seçime ekle/çıkar · aralık seç'],
      ['Ctrl+A', 'Görünen işlerin hepsini seç'],
      ['↑ · ↓ · Boşluk', 'Satırdan satıra git · seçimi aç/kapat'],
      ['Enter · çift tık', 'Seçili işleri aç'],
      ['F2', 'Yeniden adlandır'],
      ['Ctrl+D', 'Çoğalt (yeni iş no ile)'],
      ['Delete', 'Seçili işleri sil (onay sorar)'],
      ['Sağ tık · Shift+F10', 'İş menüsü (boş alanda: liste menüsü)'],
      ['Esc', 'Seçimi kaldır'],
    ],
  },
  {
    grup: 'Sayfa listesi',
    satirlar: [
      ['Shift+tık · Ctrl+tık', 'Aralık seç · tek tek seç'],
      ['Delete', 'Seçili sayfaları sil (onay sorar)'],
    ],
  },
  {
    grup: 'Sayı kutuları',
    satirlar: [
      ['↑ · ↓', 'Bir adım artır · azalt'],
      ['Shift+↑ · Shift+↓', 'On adım artır · azalt'],
      ['Enter · Esc', 'Değeri onayla'],
    ],
  },
];

// "Ctrl+Y · Ctrl+Shift+Z" → [["Ctrl","Y"],["Ctrl","Shift","Z"]]; "Orta tuş + sürükle" keeps its words.
export function tusGruplari(metin: string): string[][] {
  return metin.split(' · ').map((alternatif) => alternatif.split(/(?<=\S)\+(?=\S)| \+ /));
}
