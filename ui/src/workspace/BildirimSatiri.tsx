import { bildirimiKapat, gorunenBildirim } from './calismaAlani';

export function BildirimSatiri() {
  if (!gorunenBildirim.value) return null;
  return (
    <div class="bildirim" role="alert">
      <div class="bildirim-metni">
        {gorunenBildirim.value.split('\n').map((satir, i) => (
          <p key={i}>{satir}</p>
        ))}
      </div>
      <button aria-label="Uyarıyı kapat" title="Uyarıyı kapat" onClick={bildirimiKapat}>
        ×
      </button>
    </div>
  );
}
