// What every number box does with focus and keys: the text is selected on entering, leaving
// applies it, Enter and Esc leave, Up and Down step (with Shift, ten steps). Each box decides
// what applying, typing and stepping mean.
import type { JSX } from 'preact';
import type { MutableRef } from 'preact/hooks';

interface Davranis {
  odakta: MutableRef<boolean>;
  yazildi: (kutu: HTMLInputElement) => void;
  birakildi: (kutu: HTMLInputElement) => void;
  adimla: (yon: 1 | -1, kaba: boolean, kutu: HTMLInputElement) => void;
}

export function kutuOlaylari(d: Davranis): Pick<
  JSX.HTMLAttributes<HTMLInputElement>,
  'onFocus' | 'onBlur' | 'onInput' | 'onKeyDown'
> {
  return {
    onFocus: (e) => {
      d.odakta.current = true;
      e.currentTarget.select();
    },
    onBlur: (e) => {
      d.odakta.current = false;
      d.birakildi(e.currentTarget);
    },
    onInput: (e) => d.yazildi(e.currentTarget),
    onKeyDown: (e) => {
      if (e.key === 'Enter' || e.key === 'Escape') {
        e.preventDefault();
        e.currentTarget.blur();
      } else if (e.key === 'ArrowUp' || e.key === 'ArrowDown') {
        e.preventDefault();
        d.adimla(e.key === 'ArrowUp' ? 1 : -1, e.shiftKey, e.currentTarget);
      }
    },
  };
}
