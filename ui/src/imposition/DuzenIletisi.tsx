// Above the preview: why the layout of the settings in force cannot be made, and what the preview
// shows meanwhile; for a job without pages, what to do next. Nothing while the layout is sound.
import type { Duzenleyici } from '../workspace/duzenleyici';
import { BOS_ETIKET_ISI } from '../labels/etiketEkleme';
import { BOS_IS_METNI, bosIs } from '../workspace/isAdimlari';

export function DuzenIletisi({ d }: { d: Duzenleyici }) {
  const duzen = d.duzen.value;
  // A job without pages has no layout to fault; it says what comes next.
  if (bosIs(d.ayarlar.value)) {
    return (
      <div class="bos-is" role="status">
        {d.ayarlar.value.etiketIsi === true ? BOS_ETIKET_ISI : BOS_IS_METNI}
      </div>
    );
  }
  if (!duzen?.hata) return null;
  return (
    <div class="duzen-iletisi" role="alert">
      <strong>{duzen.hata}</strong>
      {duzen.uyari && <p>{duzen.uyari}</p>}
    </div>
  );
}
