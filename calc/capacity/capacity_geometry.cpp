#include "capacity/capacity_geometry.h"

#include <cmath>

namespace veska {

int twoBaseDiametersInFeet(float twoDb) {
    return std::fabs(twoDb) < 1.0e6f ? static_cast<int>(std::trunc(twoDb)) : 1000000;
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
