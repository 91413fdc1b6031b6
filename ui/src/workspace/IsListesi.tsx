import { isler, islerYuklendi } from './calismaAlani';
import { isAc, isleriCogalt, silinecekler } from './isAkisi';

// The stored jobs, newest first; a double click or Enter opens one in a tab, Ctrl+D copies it
// and Delete asks to delete it.
export function IsListesi() {
  if (!islerYuklendi.value) return <p>İşler yükleniyor…</p>;
  return (
    <ul class="is-listesi" aria-label="İşler">
      {isler.value.map((is) => (
        <li
          key={is.id}
          tabIndex={0}
          onDblClick={() => isAc(is.id)}
          onKeyDown={(e) => {
            const ctrl = e.ctrlKey || e.metaKey;
            if (e.key === 'Enter') void isAc(is.id);
            else if (ctrl && !e.altKey && e.key.toLowerCase() === 'd') void isleriCogalt([is.id]);
            else if (e.key === 'Delete') silinecekler.value = [is.id];
            else return;
            e.preventDefault();
          }}
        >
          <span class="is-no">{is.no}</span>
          <span class="is-adi">{is.name}</span>
        </li>
      ))}
    </ul>
  );
}
