// The SDL backend lives in this folder; this file keeps the library non-empty until it lands.
