import type { Duzenleyici } from '../workspace/duzenleyici';
import { Bolum } from './AyarPaneli';
import { IsaretAyarlari } from './isaretler/IsaretAyarlari';

export function TasmaBolumu({ d }: { d: Duzenleyici }) {
  return (
    <Bolum d={d} ad="tasma" baslik="Taşma ve işaretler">
      <IsaretAyarlari d={d} />
    </Bolum>
  );
}
