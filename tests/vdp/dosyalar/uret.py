#!/usr/bin/python3
# Makes the small workbooks the variable-data tests read; run once, the files are committed.
# Debian: python3-openpyxl, python3-xlwt.
# LibreOffice's CSV export of each, the reference for the displayed cell texts: libreoffice_csv.sh.
import datetime
import struct

import openpyxl
import xlwt
from openpyxl.utils.datetime import CALENDAR_MAC_1904

HUCRE = 'a;b\n"c"'


def xlsx():
    wb = openpyxl.Workbook()
    s = wb.active
    s.title = 'Liste'
    s['A1'] = 'Müşteri listesi'
    s.merge_cells('A1:E1')
    s.append(['Ad', 'Tarih', 'Oran', 'Kod', 'Not'])
    s.append(['Ali', datetime.datetime(2024, 2, 29, 14, 5), 0.125, 8690504001470, HUCRE])
    s.append([None, datetime.datetime(1900, 2, 28), 1, 1234567.891, 'gizli değil'])
    s.append(['Gizli', 'x', 0, 0, 'y'])
    s.append(['Can', 1.5, -0.5, 12, 'son'])
    s.merge_cells('A3:A4')
    s['B3'].number_format = 'dd.mm.yyyy hh:mm'
    s['B4'].number_format = 'd mmmm yyyy'
    s['C3'].number_format = '0.00%'
    s['C4'].number_format = '0%'
    s['D4'].number_format = '#,##0.00'
    s['B6'].number_format = 'General'
    s['C6'].number_format = '0.0;(0.0);"sıfır"'
    s.row_dimensions[5].hidden = True
    ikinci = wb.create_sheet('İkinci')
    ikinci['A1'] = 'Tek'
    wb.save('ornek.xlsx')

    wb = openpyxl.Workbook()
    wb.epoch = CALENDAR_MAC_1904
    s = wb.active
    s.append(['Gün'])
    s.append([datetime.datetime(2024, 1, 2)])
    s['A2'].number_format = 'yyyy-mm-dd'
    wb.save('tarih1904.xlsx')


def xls():
    wb = xlwt.Workbook(encoding='utf-8')
    s = wb.add_sheet('Liste')
    s.write_merge(0, 0, 0, 4, 'Müşteri listesi')
    for i, ad in enumerate(['Ad', 'Tarih', 'Oran', 'Kod', 'Not']):
        s.write(1, i, ad)
    tarih = xlwt.easyxf(num_format_str='dd.mm.yyyy hh:mm')
    yuzde = xlwt.easyxf(num_format_str='0.00%')
    binlik = xlwt.easyxf(num_format_str='#,##0.00')
    s.write_merge(2, 3, 0, 0, 'Ali')
    s.write(2, 1, datetime.datetime(2024, 2, 29, 14, 5), tarih)
    s.write(2, 2, 0.125, yuzde)
    s.write(2, 3, 8690504001470)
    s.write(2, 4, HUCRE)
    s.write(3, 1, 'x')
    s.write(3, 2, 1)
    s.write(3, 3, 1234567.891, binlik)
    s.write(3, 4, 'gizli değil')
    s.write(4, 0, 'Gizli')
    s.row(4).hidden = True
    s.write(5, 0, 'Can')
    s.write(5, 1, 1.5)
    s.write(5, 2, -12)  # an RK integer
    s.write(5, 3, 12)
    s.write(5, 4, 'son')
    # Enough distinct long strings that the shared strings run over CONTINUE records, one of them
    # wide (UTF-16) and split across the boundary.
    uzun = wb.add_sheet('Uzun')
    for i in range(400):
        uzun.write(i, 0, ('ğ%03d' % i) + 'ş' * 40)
    wb.save('ornek.xls')


def sifreli():
    # A compound file whose only stream is "EncryptionInfo": how an encrypted workbook begins.
    sektor = 512
    bos = 0xFFFFFFFF
    baslik = bytearray(sektor)
    baslik[0:8] = bytes.fromhex('D0CF11E0A1B11AE1')
    struct.pack_into('<HHHH', baslik, 0x18, 0x3E, 3, 0xFFFE, 9)
    struct.pack_into('<H', baslik, 0x20, 6)
    struct.pack_into('<IIIIIIIII', baslik, 0x2C, 1, 1, 0, 4096, 0xFFFFFFFE, 0, 0xFFFFFFFE, 0, 0)
    struct.pack_into('<I', baslik, 0x4C, 0)
    for i in range(1, 109):
        struct.pack_into('<I', baslik, 0x4C + i * 4, bos)
    fat = bytearray(b'\xff' * sektor)
    struct.pack_into('<III', fat, 0, 0xFFFFFFFD, 0xFFFFFFFE, 0xFFFFFFFE)

    def girdi(ad, tur, ilk, boy):
        g = bytearray(128)
        u = (ad + '\0').encode('utf-16-le')
        g[0:len(u)] = u
        struct.pack_into('<HBB', g, 64, len(u), tur, 1)
        struct.pack_into('<III', g, 68, bos, bos, bos)
        struct.pack_into('<II', g, 116, ilk, boy)
        return g

    kok = girdi('Root Entry', 5, 0xFFFFFFFE, 0)
    struct.pack_into('<I', kok, 76, 1)
    dizin = kok + girdi('EncryptionInfo', 2, 2, 8) + bytes(256)
    veri = bytearray(sektor)
    veri[0:8] = bytes([4, 0, 4, 0, 0x40, 0, 0, 0])
    with open('sifreli.xlsx', 'wb') as f:
        f.write(baslik + fat + dizin + veri)


xlsx()
xls()
sifreli()
