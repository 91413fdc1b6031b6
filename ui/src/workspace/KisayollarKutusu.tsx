import { Modal } from '../components/Modal';
import { KISAYOLLAR, tusGruplari } from './kisayollar';

export function KisayollarKutusu({ kapat }: { kapat: () => void }) {
  return (
    <Modal baslik="Klavye kısayolları" kapat={kapat}>
      <div class="kisayollar">
        {KISAYOLLAR.map(({ grup, satirlar }) => (
          <section key={grup}>
            <h3>{grup}</h3>
            <table>
              {satirlar.map(([tuslar, anlam]) => (
                <tr key={grup + tuslar}>
                  <td>
                    {tusGruplari(tuslar).map((alt, i) => (
                      <span key={i}>
                        {i > 0 && <span class="ayrac"> · </span>}
                        {alt.map((t, j) => (
                          <span key={j}>
                            {j > 0 && '+'}
                            <kbd>{t}</kbd>
                          </span>
                        ))}
                      </span>
                    ))}
                  </td>
                  <td>{anlam}</td>
                </tr>
              ))}
            </table>
          </section>
        ))}
      </div>
    </Modal>
  );
}
