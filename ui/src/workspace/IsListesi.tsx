import { isler, islerYuklendi } from './calismaAlani';
import { isAc } from './isAkisi';

// The stored jobs, newest first; a double click or Enter opens one in a tab.
export function IsListesi() {
  if (!islerYuklendi.value) return <p>İşler yükleniyor…</p>;
  return (
    <ul class="is-listesi" aria-label="İşler">
      {isler.value.map((is) => (
        <li
          key={is.id}
          tabIndex={0}
          onDblClick={() => isAc(is.id)}
          onKeyDown={(e) => e.key === 'Enter' && isAc(is.id)}
        >
          <span class="is-no">{is.no}</span>
          <span class="is-adi">{is.name}</span>
        </li>
      ))}
    </ul>
  );
}
