import { useEffect, useState } from 'preact/hooks';

// One cell of the table, written into the job when the box is left or Enter is pressed. A text
// area, so a cell holding a line break keeps it (Shift+Enter writes one).
export function HucreKutusu({ deger, etiket, yaz }: { deger: string; etiket: string; yaz: (deger: string) => void }) {
  const [metin, setMetin] = useState(deger);
  useEffect(() => setMetin(deger), [deger]);
  const bitir = () => metin !== deger && yaz(metin);
  return (
    <textarea
      class="hucre-kutusu"
      rows={1}
      aria-label={etiket}
      value={metin}
      onInput={(e) => setMetin(e.currentTarget.value)}
      onBlur={bitir}
      onKeyDown={(e) => {
        if (e.key !== 'Enter' || e.shiftKey) return;
        e.preventDefault();
        bitir();
      }}
    />
  );
}
