import { isler, islerYuklendi, secimCapasi, seciliIsler } from './calismaAlani';
import { isAc, isleriCogalt, silinecekler } from './isAkisi';
import { SecimCubugu } from './SecimCubugu';
import { gosterilenSirada, tiklaninca } from './secim';

// The stored jobs, newest first. A click selects a row (Ctrl+click adds or removes it, Shift+click
// a range); a double click or Enter opens it in a tab, Ctrl+D copies it and Delete asks to delete
// it (all selected jobs when the row is one of them); Esc clears the selection.
export function IsListesi() {
  if (!islerYuklendi.value) return <p>İşler yükleniyor…</p>;
  const gosterilen = isler.value.map((i) => i.id);
  const tikla = (id: string, e: MouseEvent) => {
    const s = tiklaninca(gosterilen, { secili: seciliIsler.value, capa: secimCapasi.value }, id, {
      ctrl: e.ctrlKey || e.metaKey,
      shift: e.shiftKey,
    });
    seciliIsler.value = s.secili;
    secimCapasi.value = s.capa;
  };
  return (
    <>
      <SecimCubugu />
      <ul class="is-listesi" aria-label="İşler" aria-multiselectable="true">
        {isler.value.map((is) => (
          <li
            key={is.id}
            tabIndex={0}
            aria-selected={seciliIsler.value.includes(is.id)}
            onClick={(e) => tikla(is.id, e)}
            onDblClick={() => {
              seciliIsler.value = [is.id];
              secimCapasi.value = is.id;
              void isAc(is.id);
            }}
            onKeyDown={(e) => {
              const ctrl = e.ctrlKey || e.metaKey;
              // A selected row's keys act on the whole selection.
              const hedef = seciliIsler.value.includes(is.id) ? gosterilenSirada(gosterilen, seciliIsler.value) : [is.id];
              if (e.key === 'Enter') hedef.forEach((id) => void isAc(id));
              else if (ctrl && !e.altKey && e.key.toLowerCase() === 'd') void isleriCogalt(hedef);
              else if (e.key === 'Delete') silinecekler.value = hedef;
              else if (e.key === 'Escape' && seciliIsler.value.length) seciliIsler.value = [];
              else return;
              e.preventDefault();
            }}
          >
            <span class="is-no">{is.no}</span>
            <span class="is-adi">{is.name}</span>
          </li>
        ))}
      </ul>
    </>
  );
}
