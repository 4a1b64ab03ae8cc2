/*
 * Prints who a fiscal document was issued to. The address parts, the document and the name are
 * first gathered into texts, and only then written, centred. The recipient is held by reference
 * and must outlive the block.
 */
#include "app/modules/comprovante/blocos/consumidor_nfe_bloco.h"

#include <QStringList>

#include "pkg_utils/extensions/string_extension.h"

ConsumidorNFeBloco::ConsumidorNFeBloco(IComprovante& comprovante, const Dest& dest)
    : comprovante_(comprovante), dest_(dest) {}

IComprovante& ConsumidorNFeBloco::build() {
    QStringList partes;
    if (dest_.enderDest) {
        const EnderDest& e = *dest_.enderDest;
        // Empty parts are dropped before joining, so a missing complement leaves no doubled comma:
        // "Rua A", "10", "", "Centro" gives "Rua A, 10, Centro".
        for (const QString& parte : {e.xLgr, e.nro, e.xCpl, e.xBairro, e.xMun, e.UF})
            if (!parte.isEmpty()) partes.append(parte);
    }
    const QString endereco = partes.join(QStringLiteral(", ")).trimmed();
    QString tipo;
    QString documento;
    // The three checks run in turn and each overwrites the one before, so a foreign id wins over a
    // CNPJ, and a CNPJ over a CPF.
    if (!dest_.CPF.isEmpty()) {
        tipo = QStringLiteral("CPF");
        documento = StringExtension::formatCpfCnpj(dest_.CPF);
    }
    if (!dest_.CNPJ.isEmpty()) {
        tipo = QStringLiteral("CNPJ");
        documento = StringExtension::formatCpfCnpj(dest_.CNPJ);
    }
    if (!dest_.idEstrangeiro.isEmpty()) {
        tipo = QStringLiteral("Id. Estrangeiro");
        documento = dest_.idEstrangeiro;
    }
    QString nome;
    if (!dest_.xNome.isEmpty()) {
        nome = dest_.xNome + u' ';
        // The address is printed only behind a name and only when it has a street; without a name
        // it is not shown at all.
        if (dest_.enderDest && !dest_.enderDest->xLgr.isEmpty()) nome += QStringLiteral(" - ") + endereco;
    }
    const TextoOpcoes centro{.alignment = ComprovanteAlignment::center};
    comprovante_.text(QStringLiteral("CONSUMIDOR - ") + tipo + QStringLiteral(": ") + documento, centro);
    if (!nome.isEmpty()) {
        comprovante_.text(nome, centro);
        comprovante_.line();
    }
    return comprovante_;
}
