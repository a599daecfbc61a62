// Entry point of VORN_TRIAL. (Filled in by the shell.)
int main() { return 0; }
