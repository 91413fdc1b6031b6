// The window's keyboard: browser defaults suppressed everywhere, modal windows' Tab and Esc, the
// shell's own shortcuts, and barcode scans that open a job.
import { escIsle, tabIsle, ustModal } from '../../components/modal';
import { disaAktarimiAc } from '../../imposition/disaAktarim';
import { BarkodOkuyucu, isNumarasiMetni } from '../barkodOkuma';
import { acikPencere, aktif, bildir, isler, islerYuklendi, mesgulMetni, sekmeGec, sekmeKapat } from '../calismaAlani';
import { dosyalariSec, isAc } from '../isAkisi';
import { EV } from '../sekmeler';
import { tarayiciVarsayilaniEngellenir } from './pencereTuslari';
import { tusOku, yaziAlaninda } from './tus';

function numarayaGoreAc(no: string): void {
  const is = isler.value.find((i) => i.no === no);
  if (is) {
    void isAc(is.id);
  } else {
    aktif.value = EV;
    bildir(`${no} numaralı iş bu bilgisayarda yok.`);
  }
}

function kabukKisayolu(olay: KeyboardEvent): boolean {
  const t = tusOku(olay);
  if (t.key === 'F1' && !t.ctrl && !t.alt) {
    acikPencere.value = 'kisayollar';
    return true;
  }
  if (!t.ctrl || t.alt) return false;
  if (t.key.toLowerCase() === 'w' && !t.shift) {
    if (aktif.value !== EV) sekmeKapat(aktif.value);
    return true;
  }
  if (t.key.toLowerCase() === 'e' && !t.shift) {
    if (aktif.value !== EV) void disaAktarimiAc();
    return true;
  }
  if (t.key.toLowerCase() === 'o' && !t.shift) {
    if (islerYuklendi.value && !mesgulMetni.value) void dosyalariSec();
    return true;
  }
  if (t.key === 'Tab') sekmeGec(t.shift ? -1 : 1);
  else if (t.key === 'PageDown') sekmeGec(1);
  else if (t.key === 'PageUp') sekmeGec(-1);
  else return false;
  return true;
}

export function kabukTuslariniKur(pencere: Window = window): () => void {
  const belge = pencere.document;
  const okuyucu = new BarkodOkuyucu((n) => numarayaGoreAc(isNumarasiMetni(n)));

  const tusa = (olay: KeyboardEvent) => {
    const alanda = yaziAlaninda(belge.activeElement);
    if (tarayiciVarsayilaniEngellenir(tusOku(olay), alanda)) olay.preventDefault();
    if (ustModal(belge)) {
      if (olay.key === 'Tab' && !olay.ctrlKey && !olay.metaKey && !olay.altKey && tabIsle(olay.shiftKey, belge)) {
        olay.preventDefault();
      }
      return;
    }
    if (kabukKisayolu(olay)) {
      olay.preventDefault();
      return;
    }
    if (!olay.ctrlKey && !olay.metaKey && !olay.altKey && !alanda) {
      if (okuyucu.tus({ key: olay.key, zaman: olay.timeStamp, tekrar: olay.repeat })) olay.preventDefault();
    }
  };
  // Esc after everything else had its chance: a field or a menu that used it stops it here.
  const esc = (olay: KeyboardEvent) => {
    if (olay.key === 'Escape' && !olay.defaultPrevented && escIsle(belge)) olay.preventDefault();
  };
  const menu = (olay: MouseEvent) => {
    const hedef = olay.target as Element | null;
    if (!hedef?.closest('[data-sayfa-listesi]') && !yaziAlaninda(hedef)) olay.preventDefault();
  };
  const surukle = (olay: DragEvent) => {
    const hedef = olay.target as Element | null;
    if (hedef?.closest('img') || (hedef?.closest('a') && hedef.closest('a')?.getAttribute('draggable') !== 'true')) {
      olay.preventDefault();
    }
  };

  pencere.addEventListener('keydown', tusa, true);
  pencere.addEventListener('keydown', esc);
  pencere.addEventListener('contextmenu', menu);
  pencere.addEventListener('dragstart', surukle);
  return () => {
    pencere.removeEventListener('keydown', tusa, true);
    pencere.removeEventListener('keydown', esc);
    pencere.removeEventListener('contextmenu', menu);
    pencere.removeEventListener('dragstart', surukle);
  };
}
