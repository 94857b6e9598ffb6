// Layouts of the capacity tables, as the report writes them.
#pragma once

namespace veska::layouts {

// The layouts are Fortran FORMAT edit lists: each / starts a new line, nX writes n spaces, quoted
// text is written as it stands, Fw.d is a fixed-point field w wide with d decimals, and Ew.d is an
// exponent field. This one holds only text: two line breaks, then the title and its underline
// indented five spaces.
inline constexpr const char* kShaftHeading =
    R"((/,/,5X,'DRILLED SHAFT INFORMATION',/,5X,'-------------------------'))";
// Takes nine values in this order: stem diameter, base diameter, stem end to base, bell angle,
// ignored top and bottom portions, one-percent steel area, the modulus (the one E10.3 field) and
// the underream volume. The 1X after each break plus 5X matches the six-space indent of the first
// line.
inline constexpr const char* kShaftEnglish =
    R"((/,6X,'DIAMETER OF STEM          =',F9.3,2X,'FT.',/,1X,5X,'DIAMETER OF BASE          =',F9.3,2X,'FT.',/,1X,5X,'END OF STEM TO BASE       =',F9.3,2X,'FT.',/,1X,5X,'ANGLE OF BELL             =',F9.3,2X,'DEG.',/,1X,5X,'IGNORED TOP PORTION       =',F9.3,2X,'FT.',/,1X,5X,'IGNORED BOTTOM PORTION    =',F9.3,2X,'FT.',/,1X,5X,'AREA OF ONE PERCENT STEEL =',F9.3,2X,'SQ.IN.',/,1X,5X,'ELASTIC MODULUS, Ec       =',E10.3,1X,'LB/SQ IN',/,1X,5X,'VOLUME OF UNDERREAM       =',F9.3,2X,'CU.YDS.',/,/))";
// Holds the same nine values in the same order and fields as the English layout, with only the
// unit labels changed. The layout converts nothing, so the values must already be in the SI units
// shown.
inline constexpr const char* kShaftSI =
    R"((/,6X,'DIAMETER OF STEM          =',F9.3,2X,'M',/,1X,5X,'DIAMETER OF BASE          =',F9.3,2X,'M',/,1X,5X,'END OF STEM TO BASE       =',F9.3,2X,'M',/,1X,5X,'ANGLE OF BELL             =',F9.3,2X,'DEG.',/,1X,5X,'IGNORED TOP PORTION       =',F9.3,2X,'M',/,1X,5X,'IGNORED BOTTOM PORTION    =',F9.3,2X,'M',/,1X,5X,'AREA OF ONE PERCENT STEEL =',F9.3,2X,'SQ. M',/,1X,5X,'ELASTIC MODULUS, Ec       =',E10.3,1X,'KN/SQ M',/,1X,5X,'VOLUME OF UNDERREAM       =',F9.3,2X,'CU. M',/,/))";
// Legends carry no fields and take no values.
inline constexpr const char* kLegendASD =
    R"((/,/,5X,'PREDICTED RESULTS',/,5X,'-----------------',/,/,5X,'QS     = ULTIMATE SIDE RESISTANCE;',/,5X,'QB     = ULTIMATE BASE RESISTANCE;',/,5X,'WT     = WEIGHT OF DRILLED SHAFT (FOR UPLIFT CAPACITY ONLY);',/,5X,'QU     = TOTAL ULTIMATE RESISTANCE;',/,5X,'QBD    = TOTAL ALLOWABLE LOAD USING A FACTOR OF SAFETY',/,5X,'         APPLIED TO THE ULTIMATE BASE RESISTANCE;',/,5X,'QDN    = TOTAL ALLOWABLE LOAD USING FACTORS OF SAFETY',/,5X,'         APPLIED TO THE ULTIMATE SIDE RESISTANCE AND',/,5X,'         THE ULTIMATE BASE RESISTANCE.'))";
inline constexpr const char* kLegendLRFD =
    R"((/,/,5X,'PREDICTED RESULTS',/,5X,'-----------------',/,/,5X,'QS      = ULTIMATE SIDE RESISTANCE;',/,5X,'QB      = ULTIMATE BASE RESISTANCE;',/,5X,'WT      = WEIGHT OF DRILLED SHAFT (UPLIFT CAPACITY ONLY);',/,5X,'QU      = TOTAL ULTIMATE RESISTANCE;',/,5X,'LRFD QS = TOTAL SIDE FRICTION USING LRFD RESISTANCE FACTOR',/,5X,'          TO THE ULTIMATE SIDE RESISTANCE;',/,5X,'LRFD QB = TOTAL BASE BEARING USING LRFD RESISTANCE FACTOR',/,5X,'          TO THE ULTIMATE BASE RESISTANCE',/,5X,'LRFD QU = TOTAL CAPACITY WITH LRFD RESISTANCE FACTOR.'))";
// Column headers are two lines of titles and units with no fields. Their eight columns follow
// ResultRow: length, volume, qs, qb, qu, col6, col7, col8.
inline constexpr const char* kHeaderENCompressionASD =
    R"((/,5X,'LENGTH',2X,'VOLUME',5X,'QS',6X,'QB',6X,'QU',7X,'QBD',6X,'QDN',6X,'QU/VOLUME',/,5X,'(FEET)',2X,'(CU.YDS)',1X,'(TONS)',3X,'(TONS)',2X,'(TONS)',3X,'(TONS)',3X,'(TONS)',2X,'(TONS/CU.YDS)'))";
inline constexpr const char* kHeaderENCompressionLRFD =
    R"((/,5X,'LENGTH',2X,'VOLUME',5X,'QS',6X,'QB',6X,'QU',5X,'LRFD QS',2X,'LRFD QB',3X,'LRFD QU',/,5X,'(FEET)',2X,'(CU.YDS)',1X,'(TONS)',3X,'(TONS)',2X,'(TONS)',3X,'(TONS)',3X,'(TONS)',4X,'(TONS)'))";
// Uplift headers put WT in the fourth column, where the row holds the shaft weight instead of base
// resistance.
inline constexpr const char* kHeaderENUpliftASD =
    R"((/,5X,'LENGTH',2X,'VOLUME',5X,'QS',6X,'WT',6X,'QU',7X,'QBD',6X,'QDN',6X,'QU/VOLUME',/,5X,'(FEET)',2X,'(CU.YDS)',1X,'(TONS)',3X,'(TONS)',2X,'(TONS)',3X,'(TONS)',3X,'(TONS)',2X,'(TONS/CU.YDS)'))";
inline constexpr const char* kHeaderENUpliftLRFD =
    R"((/,5X,'LENGTH',2X,'VOLUME',5X,'QS',6X,'WT',6X,'QU',5X,'LRFD QS',6X,'WT',3X,'LRFD QU',/,5X,'(FEET)',2X,'(CU.YDS)',1X,'(TONS)',3X,'(TONS)',2X,'(TONS)',3X,'(TONS)',3X,'(TONS)',4X,'(TONS)'))";
// SI headers keep the same eight columns, labelled in metres, cubic metres and kN.
inline constexpr const char* kHeaderSICompressionASD =
    R"((/,5X,'LENGTH',2X,'VOLUME',4X,'QS',5X,'QB',8X,'QU',7X,'QBD',5X,'QDN',5X,'QU/VOLUME',/,6X,'( M ) ',1X,'(CU.M ) ',1X,'( KN )',3X,'( KN )',2X,'( KN )',3X,'( KN )',3X,'( KN )',2X,'( KN /CU.M) '))";
inline constexpr const char* kHeaderSICompressionLRFD =
    R"((/,5X,'LENGTH',2X,'VOLUME',4X,'QS',5X,'QB',8X,'QU',6X,'LRFD QS',2X,'LRFD QB',3X,'LRFD QU',/,6X,'( M ) ',1X,'(CU.M ) ',1X,'( KN )',3X,'( KN )',2X,'( KN )',3X,'( KN )',3X,'( KN )',2X,'( KN ) '))";
inline constexpr const char* kHeaderSIUpliftASD =
    R"((/,5X,'LENGTH',2X,'VOLUME',4X,'QS',5X,'WT',8X,'QU',7X,'QBD',5X,'QDN',5X,'QU/VOLUME',/,6X,'( M ) ',1X,'(CU.M ) ',1X,'( KN )',3X,'( KN )',2X,'( KN )',3X,'( KN )',3X,'( KN )',2X,'( KN /CU.M) '))";
inline constexpr const char* kHeaderSIUpliftLRFD =
    R"((/,5X,'LENGTH',2X,'VOLUME',4X,'QS',5X,'WT',8X,'QU',6X,'LRFD QS',2X,'LRFD QB',3X,'LRFD QU',/,6X,'( M ) ',1X,'(CU.M ) ',1X,'( KN )',3X,'( KN )',2X,'( KN )',3X,'( KN )',3X,'( KN )',2X,'( KN ) '))";

} // namespace veska::layouts
