export function MarkaCubugu() {
  return (
    <header class="marka">
      <span class="marka-ad">Kolvex</span>
      <span class="marka-alt">BASKI HAZIRLIK</span>
      <span class="marka-yer">Yerel çalışma alanı</span>
    </header>
  );
}
