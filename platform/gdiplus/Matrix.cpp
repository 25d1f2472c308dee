// Matrices: GDI+'s m11, m12, m21, m22, dx, dy are cairo's xx, yx, xy, yy, x0, y0.
#include <cmath>

#include "platform/gdiplus/GdiPlusPrivate.h"

void CombineMatrix(cairo_matrix_t& M, const cairo_matrix_t& Op, MatrixOrder Order) {
    cairo_matrix_t R;
    if (Order == MatrixOrder::MatrixOrderPrepend)
        cairo_matrix_multiply(&R, &Op, &M);
    else
        cairo_matrix_multiply(&R, &M, &Op);
    M = R;
}

bool ValidOrder(MatrixOrder Order) {
    return Order == MatrixOrder::MatrixOrderPrepend || Order == MatrixOrder::MatrixOrderAppend;
}

GpPointF TransformPoint(const cairo_matrix_t& M, GpPointF P) {
    double X = P.X, Y = P.Y;
    cairo_matrix_transform_point(&M, &X, &Y);
    return {REAL(X), REAL(Y)};
}

namespace {

Status Apply(GpMatrix* Matrix, const cairo_matrix_t& Op, MatrixOrder Order) {
    GP_CHECK(Matrix && ValidOrder(Order));
    CombineMatrix(Matrix->M, Op, Order);
    return Status::Ok;
}

bool Invertible(const cairo_matrix_t& M) {
    double D = M.xx * M.yy - M.xy * M.yx;
    return std::isfinite(D) && std::fabs(D) > 1e-12;
}

}  // namespace

Status GdipCreateMatrix(GpMatrix** Matrix) {
    GP_CHECK(Matrix);
    *Matrix = new GpMatrix;
    return Status::Ok;
}

Status GdipCreateMatrix2(REAL M11, REAL M12, REAL M21, REAL M22, REAL Dx, REAL Dy, GpMatrix** Matrix) {
    GP_CHECK(Matrix);
    *Matrix = new GpMatrix;
    cairo_matrix_init(&(*Matrix)->M, M11, M12, M21, M22, Dx, Dy);
    return Status::Ok;
}

// Maps the rectangle onto the parallelogram of three points: top left, top right, bottom left.
Status GdipCreateMatrix3(const GpRectF* Rect, const GpPointF* DstPlg, GpMatrix** Matrix) {
    GP_CHECK(Rect && DstPlg && Matrix && Rect->Width != 0 && Rect->Height != 0);
    double M11 = (DstPlg[1].X - DstPlg[0].X) / Rect->Width, M12 = (DstPlg[1].Y - DstPlg[0].Y) / Rect->Width;
    double M21 = (DstPlg[2].X - DstPlg[0].X) / Rect->Height, M22 = (DstPlg[2].Y - DstPlg[0].Y) / Rect->Height;
    *Matrix = new GpMatrix;
    cairo_matrix_init(&(*Matrix)->M, M11, M12, M21, M22, DstPlg[0].X - M11 * Rect->X - M21 * Rect->Y,
                      DstPlg[0].Y - M12 * Rect->X - M22 * Rect->Y);
    return Status::Ok;
}

Status GdipCreateMatrix3I(const GpRect* Rect, const GpPoint* DstPlg, GpMatrix** Matrix) {
    GP_CHECK(Rect && DstPlg);
    GpRectF R{REAL(Rect->X), REAL(Rect->Y), REAL(Rect->Width), REAL(Rect->Height)};
    GpPointF P[3];
    for (int I = 0; I < 3; ++I) P[I] = {REAL(DstPlg[I].X), REAL(DstPlg[I].Y)};
    return GdipCreateMatrix3(&R, P, Matrix);
}

Status GdipCloneMatrix(GpMatrix* Matrix, GpMatrix** Clone) {
    GP_CHECK(Matrix && Clone);
    *Clone = new GpMatrix(*Matrix);
    return Status::Ok;
}

Status GdipDeleteMatrix(GpMatrix* Matrix) {
    GP_CHECK(Matrix);
    delete Matrix;
    return Status::Ok;
}

Status GdipSetMatrixElements(GpMatrix* Matrix, REAL M11, REAL M12, REAL M21, REAL M22, REAL Dx, REAL Dy) {
    GP_CHECK(Matrix);
    cairo_matrix_init(&Matrix->M, M11, M12, M21, M22, Dx, Dy);
    return Status::Ok;
}

Status GdipGetMatrixElements(const GpMatrix* Matrix, REAL* E) {
    GP_CHECK(Matrix && E);
    const cairo_matrix_t& M = Matrix->M;
    E[0] = REAL(M.xx), E[1] = REAL(M.yx), E[2] = REAL(M.xy), E[3] = REAL(M.yy), E[4] = REAL(M.x0), E[5] = REAL(M.y0);
    return Status::Ok;
}

Status GdipMultiplyMatrix(GpMatrix* Matrix, GpMatrix* Other, MatrixOrder Order) {
    GP_CHECK(Other);
    return Apply(Matrix, Other->M, Order);
}

Status GdipTranslateMatrix(GpMatrix* Matrix, REAL Dx, REAL Dy, MatrixOrder Order) {
    cairo_matrix_t Op;
    cairo_matrix_init_translate(&Op, Dx, Dy);
    return Apply(Matrix, Op, Order);
}

Status GdipScaleMatrix(GpMatrix* Matrix, REAL Sx, REAL Sy, MatrixOrder Order) {
    cairo_matrix_t Op;
    cairo_matrix_init_scale(&Op, Sx, Sy);
    return Apply(Matrix, Op, Order);
}

Status GdipRotateMatrix(GpMatrix* Matrix, REAL Angle, MatrixOrder Order) {
    cairo_matrix_t Op;
    cairo_matrix_init_rotate(&Op, Angle * M_PI / 180);
    return Apply(Matrix, Op, Order);
}

Status GdipShearMatrix(GpMatrix* Matrix, REAL ShearX, REAL ShearY, MatrixOrder Order) {
    cairo_matrix_t Op;
    cairo_matrix_init(&Op, 1, ShearY, ShearX, 1, 0, 0);
    return Apply(Matrix, Op, Order);
}

Status GdipInvertMatrix(GpMatrix* Matrix) {
    GP_CHECK(Matrix && Invertible(Matrix->M));
    cairo_matrix_invert(&Matrix->M);
    return Status::Ok;
}

Status GdipTransformMatrixPoints(GpMatrix* Matrix, GpPointF* Points, INT Count) {
    GP_CHECK(Matrix && Points && Count > 0);
    for (INT I = 0; I < Count; ++I) Points[I] = TransformPoint(Matrix->M, Points[I]);
    return Status::Ok;
}

Status GdipTransformMatrixPointsI(GpMatrix* Matrix, GpPoint* Points, INT Count) {
    GP_CHECK(Matrix && Points && Count > 0);
    for (INT I = 0; I < Count; ++I) {
        GpPointF P = TransformPoint(Matrix->M, {REAL(Points[I].X), REAL(Points[I].Y)});
        Points[I] = {INT(std::lround(P.X)), INT(std::lround(P.Y))};
    }
    return Status::Ok;
}

Status GdipVectorTransformMatrixPoints(GpMatrix* Matrix, GpPointF* Points, INT Count) {
    GP_CHECK(Matrix && Points && Count > 0);
    for (INT I = 0; I < Count; ++I) {
        double X = Points[I].X, Y = Points[I].Y;
        cairo_matrix_transform_distance(&Matrix->M, &X, &Y);
        Points[I] = {REAL(X), REAL(Y)};
    }
    return Status::Ok;
}

Status GdipVectorTransformMatrixPointsI(GpMatrix* Matrix, GpPoint* Points, INT Count) {
    GP_CHECK(Matrix && Points && Count > 0);
    for (INT I = 0; I < Count; ++I) {
        double X = Points[I].X, Y = Points[I].Y;
        cairo_matrix_transform_distance(&Matrix->M, &X, &Y);
        Points[I] = {INT(std::lround(X)), INT(std::lround(Y))};
    }
    return Status::Ok;
}

Status GdipIsMatrixInvertible(const GpMatrix* Matrix, BOOL* Result) {
    GP_CHECK(Matrix && Result);
    *Result = Invertible(Matrix->M);
    return Status::Ok;
}

Status GdipIsMatrixIdentity(const GpMatrix* Matrix, BOOL* Result) {
    GP_CHECK(Matrix && Result);
    const cairo_matrix_t& M = Matrix->M;
    *Result = M.xx == 1 && M.yx == 0 && M.xy == 0 && M.yy == 1 && M.x0 == 0 && M.y0 == 0;
    return Status::Ok;
}
