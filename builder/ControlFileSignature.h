// The publisher's Ed25519 signature of a control file, which the update client checks before it
// trusts the file: its last line, and for clients before that line "<control file>.sig", the 64
// raw signature bytes of the whole file.
#pragma once
#include "platform/rtl/Types.h"

// Signs the control file FileName with the private key in KeyFile (PEM): appends its signature
// line (see ControlFileSignatureLine), then saves the signature of the whole file so signed to
// SignatureFile. Raises Exception when the key cannot be read or is not an Ed25519 key.
void SignControlFile(const String& KeyFile, const String& FileName, const String& SignatureFile);
// The public key that belongs to the private key file KeyFile: "key.pem" gives "key.pub.pem".
String PublicKeyFileOf(const String& KeyFile);
// Makes a new Ed25519 key pair: the private key in KeyFile (PEM, mode 0600), the public key, which
// the update client checks signatures with, in PublicKeyFileOf(KeyFile). Raises Exception on failure.
void GenerateSigningKeyPair(const String& KeyFile);
