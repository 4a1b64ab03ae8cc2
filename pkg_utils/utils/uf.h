#pragma once

#include <QList>
#include <QString>
#include <optional>

// A Brazilian federative unit (26 states and the Federal District). The only instances are
// the 27 constants below, so a UF can be copied freely and compared by its IBGE code.
class UF {
public:
    int codigo() const { return codigo_; }
    QString sigla() const { return QString::fromUtf16(sigla_); }
    QString nome() const { return QString::fromUtf16(nome_); }

    // The 27 units ordered by sigla (AC first), as a fresh list the caller may change.
    static QList<UF> values();
    // The unit whose sigla equals the text, ignoring case; none for a null or unknown text.
    static std::optional<UF> getBySigla(const QString& sigla);
    // The unit a seven-digit IBGE municipality code belongs to (its first two digits); none for
    // any other number.
    static std::optional<UF> getByCodigoMunicipio(int codigoMunicipio);

    // A unit equals another with the same code, its IBGE code, its sigla (a text of two
    // characters, ignoring case) and its name (any other text, ignoring case and accents).
    bool operator==(const UF& other) const { return codigo_ == other.codigo_; }
    bool operator==(const QString& text) const;
    bool operator==(const char* text) const { return *this == QString::fromUtf8(text); }
    bool operator==(int code) const { return codigo_ == code; }

    // "São Paulo (SP)".
    QString toString() const;

    static const UF AC, AL, AM, AP, BA, CE, DF, ES, GO, MA, MG, MS, MT, PA, PB, PE, PI, PR, RJ,
        RN, RO, RR, RS, SC, SE, SP, TO;

private:
    constexpr UF(int codigo, const char16_t* sigla, const char16_t* nome)
        : codigo_(codigo), sigla_(sigla), nome_(nome) {}

    int codigo_;
    const char16_t* sigla_;
    const char16_t* nome_;
};

// Constant-initialised, so the units are usable from any other static initialiser.
inline constexpr UF UF::AC{12, u"AC", u"Acre"};
inline constexpr UF UF::AL{27, u"AL", u"Alagoas"};
inline constexpr UF UF::AM{13, u"AM", u"Amazonas"};
inline constexpr UF UF::AP{16, u"AP", u"Amapá"};
inline constexpr UF UF::BA{29, u"BA", u"Bahia"};
inline constexpr UF UF::CE{23, u"CE", u"Ceará"};
inline constexpr UF UF::DF{53, u"DF", u"Distrito Federal"};
inline constexpr UF UF::ES{32, u"ES", u"Espírito Santo"};
inline constexpr UF UF::GO{52, u"GO", u"Goiás"};
inline constexpr UF UF::MA{21, u"MA", u"Maranhão"};
inline constexpr UF UF::MG{31, u"MG", u"Minas Gerais"};
inline constexpr UF UF::MS{50, u"MS", u"Mato Grosso do Sul"};
inline constexpr UF UF::MT{51, u"MT", u"Mato Grosso"};
inline constexpr UF UF::PA{15, u"PA", u"Pará"};
inline constexpr UF UF::PB{25, u"PB", u"Paraíba"};
inline constexpr UF UF::PE{26, u"PE", u"Pernambuco"};
inline constexpr UF UF::PI{22, u"PI", u"Piauí"};
inline constexpr UF UF::PR{41, u"PR", u"Paraná"};
inline constexpr UF UF::RJ{33, u"RJ", u"Rio de Janeiro"};
inline constexpr UF UF::RN{24, u"RN", u"Rio Grande do Norte"};
inline constexpr UF UF::RO{11, u"RO", u"Rondônia"};
inline constexpr UF UF::RR{14, u"RR", u"Roraima"};
inline constexpr UF UF::RS{43, u"RS", u"Rio Grande do Sul"};
inline constexpr UF UF::SC{42, u"SC", u"Santa Catarina"};
inline constexpr UF UF::SE{28, u"SE", u"Sergipe"};
inline constexpr UF UF::SP{35, u"SP", u"São Paulo"};
inline constexpr UF UF::TO{17, u"TO", u"Tocantins"};
