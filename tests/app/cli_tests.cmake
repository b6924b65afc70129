# Runs the tarn executable as a player or CI would; fails on the first wrong exit code.
