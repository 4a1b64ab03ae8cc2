/*
 * Prints the centred, bold notice that a document was issued in contingency and still awaits
 * authorisation.
 */
#include "app/modules/comprovante/blocos/contingencia_bloco.h"

ContingenciaBloco::ContingenciaBloco(IComprovante& comprovante, std::optional<bool> viaConsumidor)
    : comprovante_(comprovante), viaConsumidor_(viaConsumidor) {}

IComprovante& ContingenciaBloco::build() {
    const TextoOpcoes destaque{.alignment = ComprovanteAlignment::center, .bold = true};
    // This tests whether a copy was named, not which one: false still prints "Via
    // estabelecimento", and only an absent value skips the line.
    if (viaConsumidor_)
        comprovante_.text(*viaConsumidor_ ? QStringLiteral("Via consumidor") : QStringLiteral("Via estabelecimento"),
                          destaque);
    comprovante_.line();
    comprovante_.text(QStringLiteral("EMITIDA EM CONTINGÊNCIA"), destaque);
    comprovante_.text(QStringLiteral("Pendente de autorização"), destaque);
    return comprovante_;
}
