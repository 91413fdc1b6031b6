// The CMYK control strip: on or off, the edge it runs along, the side of the face, where along the
// edge, and its distance from the edge with a free shift. The side and position read as the strip
// lies: top/bottom and left/centre/right across the face, left/right and top/middle/bottom down it.
import type { Duzenleyici } from '../../workspace/duzenleyici';
import { Alan, AlanCifti, Ipucu, OnayAlani, SecimAlani, UzunlukAlani } from '../alanlar/Alanlar';
import { secenekler } from '../alanlar/secenekler';
import { isaretBilgisi } from './isaretBilgisi';

export function CmykSeridi({ d }: { d: Duzenleyici }) {
  const a = d.ayarlar.value;
  const yatay = isaretBilgisi(d)?.seritYatay ?? true;
  // The panel stores "top" or "bottom"; "left" and "right" from elsewhere read as the same sides.
  const taraf = a.stripEdge === 'bottom' || a.stripEdge === 'right' ? 'bottom' : 'top';
  return (
    <fieldset class="alan-grubu isaret-grubu">
      <OnayAlani d={d} anahtar="strip" etiket="CMYK ölçüm şeridi ekle" />
      {a.strip === true && (
        <>
          <SecimAlani d={d} anahtar="stripLength" etiket="Şerit kenarı" secenekler={secenekler('stripLength')} yoksa="long" />
          <Alan etiket="Taraf">
            <select aria-label="Taraf" value={taraf} onChange={(e) => void d.yama({ stripEdge: e.currentTarget.value })}>
              <option value="top">{yatay ? 'Üst' : 'Sol'}</option>
              <option value="bottom">{yatay ? 'Alt' : 'Sağ'}</option>
            </select>
          </Alan>
          <SecimAlani
            d={d}
            anahtar="stripAlign"
            etiket="Kenar boyunca"
            secenekler={[
              { deger: 'start', etiket: yatay ? 'Sol' : 'Üst' },
              { deger: 'center', etiket: 'Orta' },
              { deger: 'end', etiket: yatay ? 'Sağ' : 'Alt' },
            ]}
            yoksa="center"
          />
          <UzunlukAlani d={d} anahtar="stripMargin" etiket="Şerit kenar mesafesi" enAz={0} enCok={100} />
          <AlanCifti>
            <UzunlukAlani d={d} anahtar="stripX" etiket="Şerit X" enAz={-1000} enCok={1000} />
            <UzunlukAlani d={d} anahtar="stripY" etiket="Şerit Y" enAz={-1000} enCok={1000} />
          </AlanCifti>
          <Ipucu metin="Ton kademeleri (C, M, Y, K · %100/75/50/25) · üst üste basım (CM, CY, MY, CMY) · gri denge · register · kayma hedefi" />
        </>
      )}
    </fieldset>
  );
}
