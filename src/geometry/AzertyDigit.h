#pragma once
// The top row of a French keyboard types its digits shifted: without Shift the keys give
// & é " ' ( § è ! ç à (Windows-1252 codes). Number cells take those keys as the digits 1 to 0.

// The digit key code for a top-row character of a French keyboard; the key unchanged otherwise.
inline int AzertyDigit(int keyAscii) {
  switch (keyAscii) {
    case '&': return '1';
    case 233: return '2';  // é
    case '"': return '3';
    case '\'': return '4';
    case '(': return '5';
    case 167: return '6';  // §
    case 232: return '7';  // è
    case '!': return '8';
    case 231: return '9';  // ç
    case 224: return '0';  // à
    default: return keyAscii;
  }
}
