// The buttons under a question that asks before something is removed: "Vazgeç" and the named
// action, which takes the focus when the box opens. Both close the box first.
export function OnayDugmeleri({ etiket, kapat, onayla }: { etiket: string; kapat: () => void; onayla: () => void }) {
  return (
    <footer class="dugmeler">
      <button onClick={kapat}>Vazgeç</button>
      <button
        class="tehlikeli"
        data-ilk-odak
        onClick={() => {
          kapat();
          onayla();
        }}
      >
        {etiket}
      </button>
    </footer>
  );
}
