#pragma once

#include <QString>

// The label-scale barcode: 13 characters, "2", six digits of the product's scale code, five
// value digits (weight or price) and a check digit that is not tested.
namespace TratarCodigoBalancaEtiquetadoraUtils {

// A barcode of the label-scale layout: 13 characters beginning with "2".
bool isCodigoBalancaEtiquetadora(const QString& codigo);
// Characters 2 to 7 as an integer; all zeros: "O código do produto da balança etiquetadora não
// pode ser zero.".
qint64 getCodigoProdutoBalancaEtiquetadora(const QString& codigo);
// Characters 8 up to the last, as a number without scaling; a text that is not all digits:
// "Falha ao converter o valor do peso/valor: '<text>' não é um número válido.".
double getPesoOuValor(const QString& codigo);

}  // namespace TratarCodigoBalancaEtiquetadoraUtils
