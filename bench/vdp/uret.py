#!/usr/bin/python3
# The workbook of the import benchmark: a header and ROWS rows of 20 columns, mixed text, whole
# and decimal numbers, long codes, percents and dates with their formats.
#   uret.py DOSYA.xlsx ROWS
import datetime
import random
import sys

import openpyxl
from openpyxl.cell import WriteOnlyCell

ADLAR = ['Ayşe', 'Mehmet', 'Zeynep', 'Ali', 'Elif', 'Can', 'Özge', 'İbrahim', 'Şule', 'Ömer']
SEHIRLER = ['İstanbul', 'Ankara', 'İzmir', 'Bursa', 'Eskişehir', 'Çanakkale', 'Muğla', 'Trabzon']
BICIMLER = [None, '#,##0', '#,##0.00', 'dd.mm.yyyy', '0.00%']


def main(yol, satirlar):
    rnd = random.Random(7)
    wb = openpyxl.Workbook(write_only=True)
    s = wb.create_sheet('Liste')
    s.append(['Sütun %d' % (i + 1) for i in range(20)])
    gun = datetime.date(2020, 1, 1)
    for r in range(satirlar):
        satir = []
        for c in range(20):
            tur = c % 5
            if tur == 0:
                deger = '%s %s' % (rnd.choice(ADLAR), rnd.choice(SEHIRLER)) if c % 2 == 0 else 'K-%06d' % r
            elif tur == 1:
                deger = rnd.randrange(1000000) if c < 10 else 8690000000000 + r
            elif tur == 2:
                deger = rnd.random() * 100000
            elif tur == 3:
                deger = gun + datetime.timedelta(days=rnd.randrange(3000))
            else:
                deger = rnd.random()
            hucre = WriteOnlyCell(s, value=deger)
            if BICIMLER[tur] and not (tur == 1 and c >= 10):
                hucre.number_format = BICIMLER[tur]
            satir.append(hucre)
        s.append(satir)
    wb.save(yol)


main(sys.argv[1], int(sys.argv[2]))
