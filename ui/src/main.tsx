import { render } from 'preact';

import { storeCommand } from './bridge/komutlar';
import { kopruNesnesi, kopruyuKur } from './bridge/kopru';
import { olayAkisiniBaslat, olayDinle } from './bridge/olaylar';
import './stil.css';
import { AnaEkran } from './workspace/AnaEkran';

kopruyuKur();
const kok = document.getElementById('uygulama')!;

// The store lives on disk when the native side answers; the state is shown on the root element.
if (kopruNesnesi()) {
  olayDinle('hazir', () => (kok.dataset.olaylar = 'acik'));
  olayAkisiniBaslat();
  storeCommand('kaynak_depo_bilgi').then(
    () => (kok.dataset.depo = 'disk'),
    () => (kok.dataset.depo = 'yok'),
  );
}

render(<AnaEkran />, kok);
