#include "capacity/capacity_geometry.h"

#include <cmath>

namespace veska {

int twoBaseDiametersInFeet(float twoDb) {
    // A length whole in exact arithmetic (a 3.6-ft socket at 5/3 of its
    // diameter is 6 ft) may come a few units of the last place short of it in
    // 32-bit reals; the factor lets the truncation see it whole. It stays well
    // below the 1.2E-5 by which an SI diameter of whole feet falls short of
    // them, which is the conversion's own and stays as it is.
    const double widened = static_cast<double>(twoDb) * (1.0 + 2.0e-6);
    return std::fabs(widened) < 1.0e6 ? static_cast<int>(std::trunc(widened)) : 1000000;
}

ShaftGeometry shaftGeometry(const AnalysisInput& in, float D) {
    ShaftGeometry g;
    const float pi = in.PI;
    g.D = D;
    // Squares are formed first, as in the formulas: PI * (Db * Db), not (PI * Db) * Db.
    g.As = D * D * pi / 4.0f;
    if (in.IBELL == 0) {
        g.Db = D;
        g.Ab = pi * (g.Db * g.Db) / 4.0f;
    } else {
        g.Db = in.RATIO * D;
        g.Ab = pi * (g.Db * g.Db) / 4.0f;
        const float h0 = D <= 3.52f ? 0.25f : 0.5f;
        const float theta = in.BELANGL / 57.29f;
        g.Hb = (g.Db - D) / (2.0f * std::tan(theta)) + h0;
        g.Vb = (h0 * g.Ab +
                pi * (g.Hb - h0) * (D * D / 4.0f + g.Db * g.Db / 4.0f + D * g.Db / 4.0f) / 3.0f) /
               27.0f;
    }
    g.perimeter = D * pi;
    g.N2 = twoBaseDiametersInFeet(2.0f * g.Db);
    g.Asteel = pi * 0.01f * (D * D) / 4.0f * 144.0f;
    return g;
}

} // namespace veska
