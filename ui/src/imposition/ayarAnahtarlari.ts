// The keys of a job's layout settings record. The native side's table of keys holds the same names
// (a native test compares the two), so a field bound to a misspelt key fails to compile.
export const ayarAnahtarlari = [
  'eyeMarks', 'strip', 'fixedFront', 'fixedBack', 'mode', 'pattern', 'position', 'contentPosition', 'mirror',
  'backFlip', 'binding', 'mixedFlow', 'mixedAlign', 'rotation', 'contentRotation', 'rotations', 'gx', 'gy',
  'bleed', 'margin', 'markLength', 'markOffset', 'cropLeft', 'cropRight', 'cropTop', 'cropBottom', 'creep',
  'offsetX', 'offsetY', 'backOffsetX', 'backOffsetY', 'contentX', 'contentY', 'signature', 'crop',
  'otoTasma', 'etiketIsi', 'kesim', 'scalePercent', 'scale', 'sw', 'sh', 'w', 'h', 'artW', 'artH', 'rows',
  'cols', 'contentInset', 'splitEvery', 'order', 'sourceSize', 'trimSlots', 'alternateRows',
  'alternateColumns', 'mixedLimit', 'kalipYeri', 'ownSizes', 'autoRotate', 'duplex', 'mirrorBackPosition',
  'autoBleed', 'marks', 'innerMarks', 'pageNumbers', 'splitSignatures', 'stripEdge', 'stripLength', 'stripAlign', 'stripMargin',
  'stripX', 'stripY', 'slug', 'quantities', 'copies', 'vdp', 'frontPage', 'customFront', 'customBack',
  'paper', 'weight', 'color', 'kalipGozu', 'copyOverrides', 'pageOverrides', 'pageGeometries',
  'stickerKaynaklar', 'stickerOgeler', 'sticker',
] as const;

export type AyarAnahtari = (typeof ayarAnahtarlari)[number];
