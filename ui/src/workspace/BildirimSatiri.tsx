import { bildirim } from './calismaAlani';

export function BildirimSatiri() {
  if (!bildirim.value) return null;
  return (
    <div class="bildirim" role="alert">
      <div class="bildirim-metni">
        {bildirim.value.split('\n').map((satir, i) => (
          <p key={i}>{satir}</p>
        ))}
      </div>
      <button aria-label="Uyarıyı kapat" title="Uyarıyı kapat" onClick={() => (bildirim.value = '')}>
        ×
      </button>
    </div>
  );
}
