def theme(n): return []
