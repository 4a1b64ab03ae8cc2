#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <Qt>
#include <functional>

// The shop lines every receipt opens with, already composed by the caller from the company data.
struct ReceiptEmpresa {
    QString nome;
    // The registration and the address, printed together on one wrapping line.
    QString registroEEndereco;
};

// The room a receipt block leaves around its text, in points.
struct ReceiptRecuo {
    double esquerda = 0;
    double direita = 0;
    double acima = 0;
    double abaixo = 0;
};

// The blocks of one receipt page, top to bottom, in points on a 595.2756-point-wide sheet.
class ReceiptPagina {
public:
    using Recuo = ReceiptRecuo;

    // A text at `tamanho` points (18 by default), wrapping inside the insets.
    void texto(const QString& texto, Qt::Alignment alinhamento = Qt::AlignHCenter, double tamanho = 18,
               bool negrito = false, Recuo recuo = {});
    // A label at the left edge and its value at the right edge of one row.
    void linha(const QString& rotulo, const QString& valor, double tamanho = 18, bool negrito = false, Recuo recuo = {});
    // Three cells on one row: the first in a box `larguraPrimeira` points wide, the second right
    // after it, the third at the right edge (either of the last two may be empty).
    void colunas(const QString& primeira, double larguraPrimeira, const QString& segunda, const QString& terceira,
                 double tamanho = 18, Recuo recuo = {});
    // A black 1-point rule across the width, centred in a 16-point band.
    void divisor();
    void espaco(double pontos);
    // The text centred, then a divider.
    void titulo(const QString& texto);

    struct Bloco;
    const QList<Bloco>& blocos() const { return blocos_; }

private:
    QList<Bloco> blocos_;
};

struct ReceiptPagina::Bloco {
    enum class Tipo { texto, linha, colunas, divisor, espaco } tipo = Tipo::texto;
    QString texto;
    QString valor;
    Qt::Alignment alinhamento = Qt::AlignHCenter;
    double tamanho = 18;
    bool negrito = false;
    Recuo recuo{};
    // The middle cell of a row of columns, and the width of the box before it.
    QString meio{};
    double larguraPrimeira = 0;
};

// A shareable receipt: one page as tall as its content, 21 cm wide with 32-point margins:
// the shop header ("NÃO É UM DOCUMENTO FISCAL" under it), the receipt's own body, and the
// footer with the notice again, the print time and the receipt's note. Written into the
// temporary folder under the receipt's own name.
class Receipt {
public:
    static constexpr double kLargura = 595.2756;
    static constexpr double kMargem = 32;

    explicit Receipt(ReceiptEmpresa empresa) : empresa_(std::move(empresa)) {}
    virtual ~Receipt() = default;

    QByteArray documento() const;
    // Writes the document, replacing a file of its name: its path.
    QString generate() const;

protected:
    // The file name inside the temporary folder, ending in ".pdf".
    virtual QString nomeArquivo() const = 0;
    virtual void corpo(ReceiptPagina& pagina) const = 0;
    virtual QString nota() const { return {}; }
    // `prefixo`, the clock's time as "yyyyMMddHH mmss" (the blank is the name's own), ".pdf".
    static QString nomeNoHorario(const QString& prefixo);

private:
    ReceiptEmpresa empresa_;
};
