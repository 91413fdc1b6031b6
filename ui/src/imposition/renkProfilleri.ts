// The user's colour profiles as every window sees them; the export offers those marked as output
// intents (CMYK output profiles).
import { izlenenDeger } from '../bridge/izlenenDeger';
import { storeCommand } from '../bridge/komutlar';
import type { RenkProfili } from '../bridge/komutTurleri';

const depo = izlenenDeger<RenkProfili[], 'renk_profilleri_degisti'>([], () => storeCommand('renk_profilleri'), 'renk_profilleri_degisti');
export const renkProfilleri = depo.deger;
export const renkProfilleriniYukle = depo.yukle;
