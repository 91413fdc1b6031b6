// Above the preview: why the layout of the settings in force cannot be made, and what the preview
// shows meanwhile. Nothing while the layout is sound.
import type { Duzenleyici } from '../workspace/duzenleyici';

export function DuzenIletisi({ d }: { d: Duzenleyici }) {
  const duzen = d.duzen.value;
  if (!duzen?.hata) return null;
  return (
    <div class="duzen-iletisi" role="alert">
      <strong>{duzen.hata}</strong>
      {duzen.uyari && <p>{duzen.uyari}</p>}
    </div>
  );
}
