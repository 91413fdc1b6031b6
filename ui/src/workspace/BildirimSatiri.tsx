import { bildirimiKapat, bildirimiTut, gorunenBildirim } from './calismaAlani';

export function BildirimSatiri() {
  if (!gorunenBildirim.value) return null;
  return (
    <div class="bildirim" role="alert" onMouseEnter={() => bildirimiTut(true)} onMouseLeave={() => bildirimiTut(false)}>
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
