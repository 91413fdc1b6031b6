// The due date as a date picker holds it ("yyyy-aa-gg") and as a job stores it ("gg.aa.yyyy").
export const seciciden = (deger: string): string => {
  const [yil, ay, gun] = deger.split('-');
  return yil && ay && gun ? `${gun}.${ay}.${yil}` : '';
};

export const saklanandan = (tarih: string | null | undefined): string => {
  const p = /^(\d{2})\.(\d{2})\.(\d{4})$/.exec(tarih ?? '');
  return p ? `${p[3]}-${p[2]}-${p[1]}` : '';
};
