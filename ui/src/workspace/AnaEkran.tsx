import { MarkaCubugu } from '../components/MarkaCubugu';

export function AnaEkran() {
  return (
    <div class="ana">
      <MarkaCubugu />
      <main class="ana-icerik" />
    </div>
  );
}
